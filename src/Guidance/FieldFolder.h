#pragma once
// A whole field on disk: the guidance folder holds one folder per field with the field files and
// the "cover" files.

#include <string>

#include "Guidance/Coverage.h"
#include "Guidance/GuidanceField.h"

namespace Guidance {

// One path component: not empty, no "\" or "/", not "." or "..". A leading "\" (the form the
// commands pass) is allowed and dropped.
bool IsValidFieldName(const std::wstring& name, std::wstring& component);

class FieldFolder {
 public:
  FieldFolder(GuidanceField& field, Coverage& coverage, LocalFrame& frame)
      : field_(field), coverage_(coverage), frame_(frame) {}

  // The folder exists or could be made.
  bool SetFolder(const std::string& utf8Path);
  const std::wstring& Folder() const { return folder_; }
  // Refpoint, coverage and field files are all attempted; true only when all three were written.
  bool SaveFieldByName(const std::wstring& name);
  // The field is emptied first (the coverage only when no run is open); true only when the
  // refpoint, the field files and the coverage were all read (a folder without "cover" files
  // holds no coverage and counts as read).
  bool OpenField(const std::wstring& name);

 private:
  GuidanceField& field_;
  Coverage& coverage_;
  LocalFrame& frame_;
  std::wstring folder_;
};

}  // namespace Guidance
