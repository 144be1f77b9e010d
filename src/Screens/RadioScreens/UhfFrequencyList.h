#pragma once
// The UHF radio's list of up to 32 working frequencies, kept in the slot settings
// "Stng/Communication/UHFModem/FrequencyList/Frequency0..31" ("0" marks an empty slot), and the
// check every entered frequency passes: the text read as a number the way the C library's
// wcstol reads it (leading blanks and a sign taken, reading stops at the first non-digit),
// 406-470 MHz, a multiple of 6250 or of 10000 Hz. Entries are kept as they were typed or stored;
// the duplicate and current-frequency tests compare the texts. GUI thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RadioScreens {

constexpr const char* kUhfFrequencySetting = "Stng/Communication/UHFModem/Frequency";
constexpr int kFrequencySlots = 32;

enum class FrequencyCheck { kValid, kRange, kRaster };

FrequencyCheck CheckUhfFrequency(const std::wstring& text);
// The message of a failed check (empty for a valid one).
std::wstring FrequencyCheckMessage(FrequencyCheck result);
std::string SlotSetting(int slot);

class UhfFrequencyList {
 public:
  enum class AddResult { kAdded, kListed, kFull, kInvalid };

  // Every slot that is not "0", in slot order; then the current frequency goes through Add, and
  // the list is sorted in descending text order. Returns what Add's check said of the current
  // frequency (kValid when it was listed already and so not checked).
  FrequencyCheck Load();
  // The 32 slots, "0" beyond the list, left pending in the settings' unit of work.
  void Save() const;

  // In this order: a listed text is kListed (not checked); one that fails the check kInvalid
  // (`check` receives why when given); a full list kFull; else appended and saved.
  AddResult Add(const std::wstring& text, FrequencyCheck* check = nullptr);
  // False when nothing changed: a listed text (also the entry unchanged), one that fails the
  // check (the check then tells why), an index out of range or the current frequency's entry.
  bool Edit(int index, const std::wstring& text, FrequencyCheck* check = nullptr);
  // Replaces the entry by the empty-slot mark "0" and saves; false for an index out of range or
  // the current frequency.
  bool Delete(int index);

  bool IsListed(const std::wstring& text) const;
  // The text equals the current frequency setting's text.
  static bool IsCurrent(const std::wstring& text);

  const std::vector<std::wstring>& Entries() const { return entries_; }

 private:
  void Sort();

  std::vector<std::wstring> entries_;
};

// The program's one list, with the row selected on the list screen (-1: none).
UhfFrequencyList& GetUhfFrequencyList();
int& SelectedFrequencyIndex();

}  // namespace RadioScreens
