/*
 * Edits two shared texts in one buffer as four fragments: label, name, label, abbreviation. Both
 * ways of filling end in FillTexts, and Apply reads fragments 1 and 3 back by position, so the
 * order of the appends must stay as it is. Filling from an outside text leaves the shared texts
 * untouched.
 */
#include "KeyboardCore/Converters/CKP4NameAndAbbreviationConverter.h"

#include "Localization/Translate.h"
#include "KeyboardCore/Converters/ValueFragments.h"

namespace KP4Keyboard {
namespace {

std::wstring Translated(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Keyboard")).Text.ToWide();
}

// The characters before the first separator are the name; every later one that is no separator
// goes to the abbreviation.
void Split(const std::wstring& text, wchar_t separator, std::wstring& name, std::wstring& abbreviation) {
  // The name is written before the rest of the text is read, so the two must not be the same
  // string. "Farm$A$B" gives "Farm" and "AB"; without a separator the whole text is the name.
  const std::size_t split = text.find(separator);
  name = text.substr(0, split);
  abbreviation.clear();
  if (split == std::wstring::npos) return;
  for (wchar_t c : text.substr(split + 1))
    if (c != separator) abbreviation += c;
}

}  // namespace

void CKP4NameAndAbbreviationConverter::FillTexts(CKP4TextBuffer& buffer, const std::wstring& name,
                                                 const std::wstring& abbreviation) {
  // Editing starts at the name, as fragment 0 is its label.
  buffer.current = 1;
  CKP4TextFragment label;
  label.text = Translated(L"Name:");
  buffer.Append(label);
  buffer.Append(ValueField(name, 1, 25));
  label.text = Translated(L"ABBR:");
  label.flowing = false;
  label.column = 32;
  buffer.Append(label);
  buffer.Append(ValueField(abbreviation, 1, 3));
}

void CKP4NameAndAbbreviationConverter::Fill(CKP4TextBuffer& buffer) { FillTexts(buffer, *name_, *abbreviation_); }

bool CKP4NameAndAbbreviationConverter::FillFromText(CKP4TextBuffer& buffer, const std::wstring& text) {
  std::wstring name, abbreviation;
  Split(text, separator_, name, abbreviation);
  FillTexts(buffer, name, abbreviation);
  return name.size() <= 25 && abbreviation.size() <= 3;
}

void CKP4NameAndAbbreviationConverter::Apply(const CKP4TextBuffer& buffer) {
  if (buffer.Count() < 4) return;
  const std::wstring name = buffer.At(1).text;
  std::wstring abbreviation = buffer.At(3).text;
  // A shorter name is taken whole: "Meadow" gives "Mea", "Ox" gives "Ox".
  if (abbreviation.empty() || abbreviation == L" ") abbreviation = name.substr(0, 3);
  *name_ = name;
  *abbreviation_ = abbreviation;
}

// SetValueText gets the same pair back only while neither text contains the separator.
std::wstring CKP4NameAndAbbreviationConverter::GetValueText() { return *name_ + separator_ + *abbreviation_; }

void CKP4NameAndAbbreviationConverter::SetValueText(const std::wstring& text) {
  Split(text, separator_, *name_, *abbreviation_);
}

}  // namespace KP4Keyboard
