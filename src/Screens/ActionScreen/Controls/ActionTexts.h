#pragma once
// The action screen's texts: translated in its context, and the placeholder of a value that is
// not available.

#include <string>

namespace ActionScreen {

// Shown where a value is not available.
extern const wchar_t kNotAvailable[];

// The text translated in the context "Action Screen".
std::wstring Tr(const wchar_t* text);
// The text translated in the given context.
std::wstring Tr(const wchar_t* text, const wchar_t* context);

}  // namespace ActionScreen
