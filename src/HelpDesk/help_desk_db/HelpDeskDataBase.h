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

  static std::wstring DefaultTemplateFile();

 private:
  enum class VersionState { Matches, Mismatch, Unreadable };
  VersionState ReadVersion() const;
  Outcome CheckFile();
  bool CreateFromTemplate();

  std::wstring path;
  std::wstring templateFile;
  Outcome outcome = Outcome::Failed;
  std::unique_ptr<Database> database;
};
