#pragma once
// A map's name and three-letter abbreviation edited together, both shared with the map command
// that asked. As one text: name, '$', abbreviation.

#include <memory>
#include <string>

#include "KeyboardCore/Converters/CKP4ITextConverter.h"

namespace KP4Keyboard {

class CKP4NameAndAbbreviationConverter : public CKP4ITextConverter {
 public:
  void SetTargets(const std::shared_ptr<std::wstring>& name, const std::shared_ptr<std::wstring>& abbreviation) {
    name_ = name;
    abbreviation_ = abbreviation;
  }
  void Fill(CKP4TextBuffer& buffer) override;
  // An empty abbreviation (or a single blank) becomes the first three characters of the name.
  void Apply(const CKP4TextBuffer& buffer) override;
  std::wstring GetValueText() override;
  void SetValueText(const std::wstring& text) override;
  bool FillFromText(CKP4TextBuffer& buffer, const std::wstring& text) override;

 private:
  void FillTexts(CKP4TextBuffer& buffer, const std::wstring& name, const std::wstring& abbreviation);

  std::shared_ptr<std::wstring> name_ = std::make_shared<std::wstring>();
  std::shared_ptr<std::wstring> abbreviation_ = std::make_shared<std::wstring>();
  wchar_t separator_ = L'$';
};

}  // namespace KP4Keyboard
