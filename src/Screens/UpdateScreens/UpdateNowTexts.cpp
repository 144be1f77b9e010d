#include "Screens/UpdateScreens/UpdateNowTexts.h"

#include <cstdio>
#include <unordered_map>

#include "Localization/Translate.h"

namespace UpdateNowTexts {

namespace {

// The table repeats the same few texts (versions, sizes, "N/A") in every row and is rebuilt with
// each new list: a lookup through the provider costs far more than the screen's refresh may, so
// the answers are kept per thread for as long as the provider and its language stay. The bound
// keeps the ever-new numbers of a long download from growing it without end.
class TranslationCache {
 public:
  struct Entry {
    std::wstring text;
    eC_String shown;
  };

  const Entry& Get(const std::wstring& text) {
    const Localization::IStringResourceProvider* provider = GetStringResourceProvider();
    const wchar_t* language = provider ? provider->GetLanguage() : nullptr;
    const int type = provider ? provider->GetProviderType() : -1;
    if (provider != provider_ || type != type_ || language_ != (language ? language : L"") ||
        texts_.size() >= kMaxTexts) {
      texts_.clear();
      provider_ = provider;
      type_ = type;
      language_ = language ? language : L"";
    }
    const auto found = texts_.find(text);
    if (found != texts_.end()) return found->second;
    const eC_String shown = Localization::Translate(eC_String(text), eC_String(kContext)).Text;
    return texts_.emplace(text, Entry{shown.ToWide(), shown}).first->second;
  }

 private:
  static constexpr std::size_t kMaxTexts = 2048;
  const Localization::IStringResourceProvider* provider_ = nullptr;
  int type_ = -1;
  std::wstring language_;
  std::unordered_map<std::wstring, Entry> texts_;
};

TranslationCache& Cache() {
  thread_local TranslationCache cache;
  return cache;
}

}  // namespace

std::wstring Translate(const std::wstring& text) { return Cache().Get(text).text; }

const eC_String& TranslateShown(const std::wstring& text) { return Cache().Get(text).shown; }

std::wstring Number(long long value) { return Translate(std::to_wstring(value)); }

std::wstring ProgressText(int percent, double rate) {
  std::wstring text = Number(percent) + Translate(L"%");
  const wchar_t* unit = L"Bytes/sec";
  // A rate of exactly 1000000 stays in kilobytes: "1000 KB/sec" rather than "1 MB/sec".
  if (rate > 1000.0 && rate <= 1000000.0) {
    unit = L"KB/sec";
    rate /= 1000.0;
  } else if (rate > 1000000.0) {
    unit = L"MB/sec";
    rate /= 1000000.0;
  }
  if (rate > 0.0) {
    text += Translate(L" (") + Number(static_cast<long long>(rate)) + Translate(L" ") + Translate(unit) +
            Translate(L")");
  }
  return text;
}

std::wstring SizeText(std::int64_t bytes) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(bytes) / 1048576.0);
  std::wstring number;
  for (const char* c = buffer; *c; ++c) number += static_cast<wchar_t>(*c);
  return Translate(number) + Translate(L" MB");
}

}  // namespace UpdateNowTexts
