#pragma once
// The file "HelpDesk/HelpDesk.db3" in the data folder: put in place from the template that ships
// beside the program when it is missing or of another schema version, and one Database bound to it.

#include "SqliteWrapper/Database.h"

#include <memory>
#include <string>

class HelpDeskDataBase {
 public:
  static const int kSchemaVersion = 2;
  static const wchar_t* const kFileName;  // "HelpDesk.db3"

  enum class Outcome {
    Ready,      // the file was there with the expected version
    Created,    // no file: the template was copied
    Recreated,  // another version, or not a database: replaced by the template
    Refused,    // busy, locked or unreadable: left as it is
    Failed      // the folder or the copy could not be made
  };

  // templateFile empty: "HelpDesk.db3" in the program's folder.
  explicit HelpDeskDataBase(const std::wstring& dataFolder, const std::wstring& templateFile = std::wstring());
  ~HelpDeskDataBase();
  HelpDeskDataBase(const HelpDeskDataBase&) = delete;
  HelpDeskDataBase& operator=(const HelpDeskDataBase&) = delete;

  Database* GetDatabase() { return database.get(); }
  const std::wstring& GetPath() const { return path; }
  Outcome GetOutcome() const { return outcome; }

  // "HelpDesk.db3" beside the running program file (Util::GetModulePath()).
  static std::wstring DefaultTemplateFile();
  // templateFile := "HelpDesk.db3" in the folder of the program file; false when the path names no
  // folder (the file is then "/HelpDesk.db3", which the creation tries but does not trust).
  static bool TemplateBeside(const std::wstring& programFile, std::wstring& templateFile);

 private:
  enum class VersionState { Matches, Mismatch, Unreadable };
  VersionState ReadVersion() const;
  Outcome CheckFile();
  bool CreateFromTemplate();

  std::wstring path;
  std::wstring templateFile;
  bool templateFolderKnown = false;
  Outcome outcome = Outcome::Failed;
  std::unique_ptr<Database> database;
};
