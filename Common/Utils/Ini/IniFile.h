#pragma once
// An INI document held in memory: named sections of key=value texts, read from and written to
// UTF-8 files. The settings database keeps the whole settings tree in such files.
//
// Text format (both ways): one entry per line, lines end in a line feed; "[name]" opens a
// section; "key=value" is a key line; nothing is trimmed, quoted or escaped. A carriage return
// before the line feed is dropped on reading, so files written on the device read the same.
// Lines are read whole, whatever their length. Load and Save round-trip: a key line that SetValue
// would refuse (a carriage return or NUL left in it, a key that reads as a header), a line that
// is not UTF-8, the entry part of a header line ("[S]=x") and the entries of a section whose
// name could not be saved are skipped on reading, so the next Save never writes an entry that
// would read back differently.
//
// Sections and keys are ordered by UTF-16 code units (case-sensitive, upper-case ASCII before
// lower-case), which is also the order in which Save writes them.
//
// Saving never leaves a half-written file: the text goes to a temporary file beside the target,
// every write and the close are checked, the data is synced, and only then is it renamed over
// the old file. A failed save leaves the old file as it was and reports false.

#include <map>
#include <string>
#include <vector>

namespace Util {

class IniFile {
 public:
  // Plain comparison of UTF-16 code units, the shorter first on a common prefix.
  struct CodeUnitLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
  };
  using Values = std::map<std::wstring, std::wstring, CodeUnitLess>;

  struct Section {
    std::wstring name;
    Values values;
  };

  IniFile() = default;
  virtual ~IniFile() = default;

  // Replaces the whole content by the file's. The content is removed first, so a file that
  // cannot be opened leaves the object empty and gives false.
  bool Load(const std::wstring& path);
  // Writes the whole content; false when the file could not be written completely.
  // `mode` is the new file's permission bits (less the umask).
  bool Save(const std::wstring& path, unsigned mode = 0666) const;

  // The key's value, or the default when the section or the key is missing; creates nothing.
  std::wstring GetValue(const std::wstring& section, const std::wstring& key,
                        const std::wstring& defaultValue) const;
  // Creates a missing section, then sets the key. Texts that would not read back as the same
  // entry are refused (false, nothing changed): a line break or NUL in the section, key or value, an
  // "=" in the key, and a key that begins with "[" on a line that holds a "]" (it would read as
  // a section header).
  bool SetValue(const std::wstring& section, const std::wstring& key, const std::wstring& value);
  static bool IsStorable(const std::wstring& section, const std::wstring& key, const std::wstring& value);

  void Clear();
  // Removes every key; the section stays and is still saved.
  void ClearSection(const std::wstring& section);

  // False, with nothing changed, when this file has no such section; otherwise SetValue of
  // every key into the target's section in key order.
  bool CopySectionTo(const std::wstring& sourceSection, const std::wstring& targetSection,
                     IniFile& target) const;
  // Empties the target section of this file (even when the source lacks its section), then
  // copies the source's section into it.
  bool CopySectionFrom(const std::wstring& sourceSection, const std::wstring& targetSection,
                       const IniFile& source);
  // Appends the section's keys in order; nothing when the section is missing.
  void GetKeys(const std::wstring& section, std::vector<std::wstring>& keys) const;
  // Appends the section names in order.
  void GetSections(std::vector<std::wstring>& sections) const;
  // True when the key was there; the section stays even when it becomes empty.
  bool RemoveKey(const std::wstring& section, const std::wstring& key);

  // The names the settings database uses for the two copies (note the argument order).
  bool CopySection(const std::wstring& sourceSection, const std::wstring& targetSection,
                   IniFile& target) const {
    return CopySectionTo(sourceSection, targetSection, target);
  }
  bool ReplaceSection(const IniFile& source, const std::wstring& sourceSection,
                      const std::wstring& targetSection) {
    return CopySectionFrom(sourceSection, targetSection, source);
  }

 private:
  // Skips an entry that would not read back as written.
  void ReadLine(const std::wstring& line);
  std::string ToText() const;

  std::map<std::wstring, Section, CodeUnitLess> sections_;
  // The section into which Load puts key lines.
  std::wstring currentSection_;
  // True after a header whose name could not be saved (not UTF-8, a NUL or line break in it):
  // Load skips the entries up to the next header.
  bool skipSection_ = false;
};

}  // namespace Util
