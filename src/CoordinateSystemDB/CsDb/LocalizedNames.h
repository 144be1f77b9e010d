#pragma once

#include <string>

#include "CoordinateSystemDB/CsDb/LocalizedTextRow.h"

namespace CsDb {

struct LocalizedNameField {
  static constexpr const wchar_t* kTable = L"LocalizedNames";
  static constexpr const wchar_t* kColumn = L"LocalizedName";
  static constexpr std::wstring LocalizedNameField::*Text() { return &LocalizedNameField::LocalizedName; }

  std::wstring LocalizedName;
};

// One row of table LocalizedNames: The name of a catalogue object in one language.
// Key: ObjectID, LanguageID. The record stores the values as the table holds them.
class LocalizedNames : public Detail::LocalizedTextRow<LocalizedNameField> {
 public:
  using LocalizedTextRow::LocalizedTextRow;
};

}  // namespace CsDb
