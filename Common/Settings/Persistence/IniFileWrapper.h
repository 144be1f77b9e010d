#pragma once
// One settings file on disk, held in memory, with the name of the settings group whose section it
// reads and writes ("Common" for common ids, the group's section for the others, "GROUP" when no
// group is current). Values are kept in their stored form (StoredText.h).

#include <memory>
#include <set>
#include <string>

namespace Util {
class IniFile;
}

namespace Settings {

// Reads the settings file at path into file; false when there is none that can be read, a folder
// or a device under that name included (such a thing opens, but reads as nothing at all).
bool ReadSettingsFile(const std::wstring& path, Util::IniFile& file);

class IniFileWrapper {
 public:
  // ownerOnly: the file is saved readable by its owner only (the secret file); every other
  // settings file gets the ordinary mode of new files.
  explicit IniFileWrapper(bool ownerOnly = false);
  virtual ~IniFileWrapper();
  IniFileWrapper(const IniFileWrapper&) = delete;
  IniFileWrapper& operator=(const IniFileWrapper&) = delete;

  // Creates the folder, reads the file (a missing one is empty) and takes its current group.
  bool Open(const std::wstring& path);
  // Re-reads the file. The new content replaces the old only when the file could be read: an
  // unreadable file keeps what is in memory (false); a file that no longer exists reads as empty.
  bool Load();
  // Writes the file (atomically: a failed write leaves the old one); false when it could not be
  // written. Nothing is logged: the caller keeps what was not written.
  bool Save();
  void Close();
  bool Delete();
  bool IsOpen() const { return open_; }
  const std::wstring& GetPath() const { return path_; }

  std::wstring GetCurrentGroup() const { return currentGroup_; }
  bool SetCurrentGroup(const std::wstring& group);

  // True when stored; value is then the setting's text.
  bool GetValue(const std::string& id, bool common, std::wstring& value) const;
  // In memory only; always true (the in-memory file itself leaves out a key it cannot hold).
  bool SetValue(const std::string& id, const std::wstring& value, bool common);

  // Export of the current group (as "FN") and "Common"; false, nothing written, when either
  // section is missing or the file cannot be written.
  bool SaveTo(const std::wstring& path);
  // Import: the current group section and "Common" are replaced by the file's "FN" and "Common".
  // False, nothing changed, when the file cannot be read (ReadSettingsFile).
  bool LoadFrom(const std::wstring& path, std::set<std::string>* ids);
  void GetStoredIds(std::set<std::string>& ids) const;
  // Empties the current group section and "Common", then saves.
  void Clear();

  // The section of this file that the current group reads and writes.
  std::wstring GroupSection() const;
  Util::IniFile& File() { return *file_; }
  const Util::IniFile& File() const { return *file_; }

 private:
  std::unique_ptr<Util::IniFile> file_;
  std::wstring path_;
  bool open_ = false;
  bool ownerOnly_ = false;
  std::wstring currentGroup_;
};

}  // namespace Settings
