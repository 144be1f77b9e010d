#pragma once
// The translator through which these helpers show visible texts. Until the program installs its
// language-file translator, texts are shown as they stand; tests install a recording one.

#include <functional>
#include <string>

namespace Core {

using Translator = std::function<std::wstring(const std::wstring& text, const std::wstring& context)>;

// An empty function restores the pass-through translator.
void SetTranslator(Translator translator);
std::wstring Translate(const std::wstring& text, const std::wstring& context);

}  // namespace Core

// Both texts in UTF-8; the translation as wide text.
std::wstring TranslateUtf8(const std::string& text, const std::string& context);
