#pragma once
// The UHF radio's list of up to 32 working frequencies, kept in the slot settings
// "Stng/Communication/UHFModem/FrequencyList/Frequency0..31" ("0" marks an empty slot), and the
// check every entered frequency passes: nine digits (blanks around them allowed), 406-470 MHz,
// a multiple of 6250 or of 10000 Hz. Entries are kept in their canonical nine-digit form: the
// modem reads a frequency text whole, so a text with a sign, a tenth digit or a trailing
// character would reach the radio as another number. GUI thread only.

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

  // Every slot that is not "0" and passes the check, in slot order (a repeated one too); then
  // the current frequency goes through Add, and the list is sorted in descending order. Returns
  // what Add's check said of the current frequency (kValid when it was listed already).
  FrequencyCheck Load();
  // The 32 slots, "0" beyond the list, left pending in the settings' unit of work.
  void Save() const;

  // In this order: a listed text is kListed (not checked); one that fails the check kInvalid
  // (`check` receives why when given); one whose nine digits are listed kListed; a full list
  // kFull; else appended in its canonical form and saved.
  AddResult Add(const std::wstring& text, FrequencyCheck* check = nullptr);
  // False when nothing changed: a listed text (also the entry unchanged), one that fails the
  // check (the check then tells why) or whose nine digits are listed, an index out of range or
  // the current frequency's entry.
  bool Edit(int index, const std::wstring& text, FrequencyCheck* check = nullptr);
  // Replaces the entry by the empty-slot mark "0" and saves; false for an index out of range or
  // the current frequency.
  bool Delete(int index);

  bool IsListed(const std::wstring& text) const;
  // The entry is the canonical form of the current frequency setting's text.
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
