#include "ScreenModel/Core/BaseScreenModel.h"

#include <memory>

#include <boost/format.hpp>

#include "Localization/StdTextResourceItem.h"
#include "Localization/Translate.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {

namespace {

// -1 when the text does not parse as a format.
int ExpectedArguments(const std::wstring& format) {
  try {
    return boost::wformat(format).expected_args();
  } catch (const boost::io::format_error&) {
    return -1;
  }
}

std::wstring TranslateText(const std::wstring& text, const std::wstring& context) {
  Localization::IStringResourceProvider* provider = GetStringResourceProvider();
  if (!provider) return text;
  Localization::IStdTextResourceItem* item = provider->GetTextResource(text.c_str(), context.c_str());
  if (!item) return text;
  const wchar_t* translated = item->GetText();
  std::wstring copy = translated ? translated : text;
  item->Release();
  return copy;
}

}  // namespace

void BaseScreenModel::Deactivate() {
  OnScreenDeactivated();
  errorText_.clear();
}

bool BaseScreenModel::ApplyChanges(std::string& error) {
  const bool applied = Apply();
  if (!applied) error = errorText_;
  errorText_.clear();
  return applied;
}

Util::FormattedStringBuilder BaseScreenModel::GetTranslatedFormat(const std::string& format,
                                                                  const std::string& context) const {
  const std::wstring original = Util::Utf8ToWide(format);
  const std::wstring translated = TranslateText(original, Util::Utf8ToWide(context));
  const int wanted = ExpectedArguments(original);
  const int found = ExpectedArguments(translated);
  // A translation that does not parse, or takes other arguments than its source, would throw
  // while the caller builds its text: the source format serves instead.
  if (translated != original && (found < 0 || found != wanted)) return Util::FormattedStringBuilder(original.c_str());
  return Util::FormattedStringBuilder(translated.c_str());
}

bool ApplyCurrentModel(BaseScreenModel* model, std::string& error) {
  return model ? model->ApplyChanges(error) : true;
}

}  // namespace SCREEN_MODEL
