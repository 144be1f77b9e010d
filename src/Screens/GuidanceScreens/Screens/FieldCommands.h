#pragma once
// The field folder commands: open, save, save under a typed name, delete. A name is one folder
// name below "Guidance" of the data folder; anything else is refused before any file is touched.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"

namespace GuidanceCommands {

// "Guidance" of the data folder.
std::wstring GuidanceFolder();

// The named field becomes the one in use; the field view loads it on its second frame.
class OpenFieldCommand : public CGUICommand {
 public:
  explicit OpenFieldCommand(std::wstring name = {}) : name_(std::move(name)) {}
  void SetFieldName(const std::wstring& name) { name_ = name; }
  void Do() override;

 private:
  std::wstring name_;
};

// Removes the field's folder. No name (no row selected) or a name that is not one folder name
// removes nothing and says so.
class DeleteFieldCommand : public CGUICommand {
 public:
  explicit DeleteFieldCommand(std::wstring name = {}) : name_(std::move(name)) {}
  void SetFieldName(const std::wstring& name) { name_ = name; }
  void Do() override;
  // Whether the last run removed the folder.
  bool Removed() const { return removed_; }

 private:
  std::wstring name_;
  bool removed_ = false;
};

// "Stng/Guidance/Field/TmpFieldName": saved at once, or after a replace question when the field
// exists.
class SaveFieldAsCommand : public CGUICommand {
 public:
  void Do() override;
};

class SaveFieldCommand : public CGUICommand {
 public:
  void Do() override;
  bool Saved() const { return saved_; }

 private:
  bool saved_ = false;
};

// The typed name's message when it is unusable, empty when it is fine.
std::string FieldNameProblem(const std::wstring& name);

// Deletes the folder with everything in it; read-only files are made writable first. Stops at the
// first entry that cannot be removed and then keeps the folder. A path that names no folder (a
// file, nothing, an empty path) removes nothing and answers false.
bool DeleteFolderRecursive(const std::wstring& folder);

}  // namespace GuidanceCommands
