#pragma once
// The update-now screen's texts: everything it shows is translated in its own context, numbers
// included, and the composed texts are put together from pieces translated one by one.

#include <cstdint>
#include <string>

#include "GuiKit/Core/eC_String.h"

namespace UpdateNowTexts {

inline constexpr wchar_t kContext[] = L"Update Software Now";

std::wstring Translate(const std::wstring& text);
// The same, as the controls take it; valid until the next translation on this thread.
const eC_String& TranslateShown(const std::wstring& text);
// A whole number in decimal without grouping, translated.
std::wstring Number(long long value);

// "<percent>%" and, for a rate above 0, " (<n> <unit>)": Bytes/sec up to 1000, KB/sec above
// 1000 up to and including 1000000, MB/sec above.
std::wstring ProgressText(int percent, double bytesPerSecond);
// Mebibytes with two decimals and " MB": 1572864 gives "1.50 MB".
std::wstring SizeText(std::int64_t bytes);

}  // namespace UpdateNowTexts
