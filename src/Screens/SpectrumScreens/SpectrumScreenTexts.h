#pragma once
// The spectrum screens' fixed texts: translated in the screen's own context, hint dropped.

#include <string>

#include "Localization/Translate.h"

namespace SpectrumScreenTexts {

constexpr const wchar_t* kAnalyzerContext = L"Spectrum Analysis";
constexpr const wchar_t* kSpectrumAnalyzerContext = L"Spectrum Analyzer Screen";

Localization::TranslatedText Caption(const wchar_t* text, const wchar_t* context);
std::wstring Translate(const wchar_t* text, const wchar_t* context);

}  // namespace SpectrumScreenTexts
