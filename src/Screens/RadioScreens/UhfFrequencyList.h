#pragma once
// The UHF radio's list of up to 32 working frequencies, kept in the slot settings
// "Stng/Communication/UHFModem/FrequencyList/Frequency0..31" ("0" marks an empty slot), and the
// check every entered frequency passes: nine digits (blanks around them allowed), 406-470 MHz,
// a multiple of 6250 or of 10000 Hz. Entries are kept in their canonical nine-digit form, so the
// duplicate test and the descending order are numeric. GUI thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RadioScreens {

constexpr const char* kUhfFrequencySetting = "Stng/Communication/UHFModem/Frequency";
constexpr int kFrequencySlots = 32;

enum class FrequencyCheck { kValid, kRange, kRaster };

struct CheckedFrequency {
  FrequencyCheck result = FrequencyCheck::kRange;
  std::wstring canonical;  // the nine digits, set when valid
};

// A text that is not nine digits counts as out of range.
CheckedFrequency CheckUhfFrequency(const std::wstring& text);
// The message of a failed check (empty for a valid one).
std::wstring FrequencyCheckMessage(FrequencyCheck result);
std::string SlotSetting(int slot);

class UhfFrequencyList {
 public:
  enum class AddResult { kAdded, kListed, kFull, kInvalid };

  // From the slots (gaps closed; an entry that fails the check is logged and dropped), then the
  // current frequency joins when valid and missing, and the list is sorted in descending order.
  // Returns the check of the current frequency.
  FrequencyCheck Load();
  void Save() const;

  // `check` receives the check's result when given.
  AddResult Add(const std::wstring& text, FrequencyCheck* check = nullptr);
  // False when nothing changed: index out of range, the current frequency, a listed or an
  // invalid text (the check then tells why).
  bool Edit(int index, const std::wstring& text, FrequencyCheck* check = nullptr);
  // Removes the entry and saves; false for an index out of range or the current frequency.
  bool Delete(int index);

  bool IsListed(const std::wstring& canonical) const;
  static bool IsCurrent(const std::wstring& canonical);

  const std::vector<std::wstring>& Entries() const { return entries_; }

 private:
  void Sort();

  std::vector<std::wstring> entries_;
};

// The program's one list, with the row selected on the list screen (-1: none).
UhfFrequencyList& GetUhfFrequencyList();
int& SelectedFrequencyIndex();

}  // namespace RadioScreens
