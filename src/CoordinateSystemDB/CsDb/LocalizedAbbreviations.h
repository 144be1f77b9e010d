#pragma once

#include <string>

#include "CoordinateSystemDB/CsDb/LocalizedTextRow.h"

namespace CsDb {

struct LocalizedAbbreviationField {
  static constexpr const wchar_t* kTable = L"LocalizedAbbreviations";
  static constexpr const wchar_t* kColumn = L"LocalizedAbbreviation";
  static constexpr std::wstring LocalizedAbbreviationField::*Text() {
    return &LocalizedAbbreviationField::LocalizedAbbreviation;
  }

  std::wstring LocalizedAbbreviation;
};

// One row of table LocalizedAbbreviations: The abbreviation of a catalogue object in one language.
// Key: ObjectID, LanguageID. The record stores the values as the table holds them.
class LocalizedAbbreviations : public Detail::LocalizedTextRow<LocalizedAbbreviationField> {
 public:
  using LocalizedTextRow::LocalizedTextRow;
};

}  // namespace CsDb
