#include "Screens/UpdateScreens/UpdateNowTexts.h"

#include <cstdio>

#include "Localization/Translate.h"

namespace UpdateNowTexts {

std::wstring Translate(const std::wstring& text) {
  return Localization::Translate(eC_String(text), eC_String(kContext)).Text.ToWide();
}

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
