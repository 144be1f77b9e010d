#pragma once
// A translated format ("%1%", "%2%", ...) being filled with its arguments; the hint and context
// of the translated format ride along unchanged.

#include "GuiKit/Core/eC_String.h"
#include "Utils/Formats/FormattedStringBuilder.h"

namespace Localization {

class TranslatedText;

class GuilianiStringBuilder : public Util::FormattedStringBuilder {
 public:
  explicit GuilianiStringBuilder(const eC_String& format);
  GuilianiStringBuilder(const eC_String& format, const eC_String& hint, const eC_String& context);
  GuilianiStringBuilder(const GuilianiStringBuilder&) = default;
  ~GuilianiStringBuilder() override = default;

  static GuilianiStringBuilder FromTranslatedText(const TranslatedText& text);

  GuilianiStringBuilder& operator%(const std::wstring& argument) {
    FormattedStringBuilder::operator%(argument);
    return *this;
  }
  GuilianiStringBuilder& operator%(const eC_String& argument) { return *this % argument.ToWide(); }

  void ClearHint() { hint_ = eC_String(); }
  eC_String GetHint() const { return hint_; }
  eC_String GetContext() const { return context_; }
  // The formatted text.
  eC_String GetString() const { return eC_String(Str()); }

 private:
  eC_String hint_;
  eC_String context_;
};

// A translated format fed with its first argument, as the map control writes it:
// Translate(format, context) % argument % ... ; hint and context come with the format.
GuilianiStringBuilder operator%(const TranslatedText& text, const std::wstring& argument);

}  // namespace Localization
