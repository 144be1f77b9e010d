#pragma once
// UTF-8 <-> wide conversions at the language file's border that never throw: a text that is not
// valid UTF-8 (or a wide text with a lone surrogate) converts to nothing, and the caller falls
// back to the source text. Each kind of fault is logged once per process.

#include <string>

namespace Localization {

bool Utf8ToWideChecked(const std::string& utf8, std::wstring& wide);
bool WideToUtf8Checked(const std::wstring& wide, std::string& utf8);

}  // namespace Localization
