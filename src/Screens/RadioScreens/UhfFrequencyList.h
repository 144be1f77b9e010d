#pragma once
// The UHF radio's list of up to 32 working frequencies, kept in the slot settings
// "Stng/Communication/UHFModem/FrequencyList/Frequency0..31" ("0" marks an empty slot), and the
// check every entered frequency passes: nine digits (blanks around them allowed), 406-470 MHz,
// a multiple of 6250 or of 10000 Hz. Entries are kept in their canonical nine-digit form: the
// modem reads a frequency text whole, so a text with a sign, a tenth digit or a trailing
// character would reach the radio as another number. GUI thread only; nothing here is locked.

#include <cstdint>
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

// The program's one list, in list order (the table's row i is entry i); at most 32 entries. Only
// a Delete puts the empty-slot mark "0" into it, until the next load.
extern std::vector<std::wstring> UhfFrequencyList;
// The row selected on the list screen, -1 at start; written by the screen's selection observer
// only, and kept when the screen is left.
extern int SelectedFrequencyIndex;

// Every slot that is not "0" and passes the check, in slot order (a repeated one too); then the
// current frequency goes through AddUhfFrequency (an invalid one shows its message), and the list
// is sorted by text in descending order.
void LoadUhfFrequencyList();
// The 32 slots, "0" beyond the list's length, left pending in the settings' unit of work.
void SaveUhfFrequencyList();
// In this order: a listed text gives nonzero (not checked); one that fails ValidateUhfFrequency
// gives 0; one whose nine digits are listed, or a full list, nonzero; else its canonical form is
// appended, the list saved, and the result is 0.
int AddUhfFrequency(const std::wstring& text);
// Some entry equals the text exactly.
bool IsUhfFrequencyListed(const std::wstring& text);
// The range and raster check; a failure posts its message box (shown after the current command)
// and gives false.
bool ValidateUhfFrequency(const std::wstring& text);
// The entry is the canonical form of the current frequency setting's text.
bool IsCurrentUhfFrequency(const std::wstring& text);

}  // namespace RadioScreens
