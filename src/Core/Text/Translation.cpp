#include "Core/Text/Translation.h"

#include <mutex>

#include "Utils/Text/TextConversion.h"

namespace Core {

namespace {
std::mutex translatorLock;
Translator& InstalledTranslator() {
  static Translator translator;
  return translator;
}
}  // namespace

void SetTranslator(Translator translator) {
  std::lock_guard<std::mutex> guard(translatorLock);
  InstalledTranslator() = std::move(translator);
}

std::wstring Translate(const std::wstring& text, const std::wstring& context) {
  Translator translator;
  {
    std::lock_guard<std::mutex> guard(translatorLock);
    translator = InstalledTranslator();
  }
  return translator ? translator(text, context) : text;
}

}  // namespace Core

std::wstring TranslateUtf8(const std::string& text, const std::string& context) {
  return Core::Translate(Util::Utf8ToWide(text), Util::Utf8ToWide(context));
}
