#pragma once
// The translation service: every visible text is asked for by its English source text and a
// context, through the current string resource provider.

#include <functional>
#include <memory>
#include <string>

#include "GuiKit/Core/eC_String.h"
#include "Localization/IStringResourceProvider.h"
#include "Localization/TranslatedText.h"
#include "Settings/Interfaces/TranslatedText.h"

namespace Localization {

// An empty text is not looked up (its record keeps only the context). Never throws.
TranslatedText Translate(const eC_String& text, const eC_String& context);
// The translated text alone.
std::wstring TranslateToWString(const std::wstring& text, const std::wstring& context);
// The settings catalogue's translator: a new text the caller releases through Dll::IObject.
Dll::ITString<wchar_t>* TranslateForSettings(const wchar_t* text, const wchar_t* context);

// False exactly for the one title that must be broken into lines ("通訊").
bool IsSingleLineText(const eC_String& text);

std::wstring& CopyGuilianiStringToWString(const eC_String& source, std::wstring& target);

// Which provider serves the translations and who hears its language events. The program's
// module registry holds one; until it installs its own, a process-wide holder serves.
class ProviderHolder {
 public:
  using Handler = std::function<void()>;

  ProviderHolder() = default;
  ~ProviderHolder();
  ProviderHolder(const ProviderHolder&) = delete;
  ProviderHolder& operator=(const ProviderHolder&) = delete;

  // 0 the dummy provider, 1 the language-file provider; other kinds keep the held provider. The
  // provider is replaced at the next Get.
  void SetKind(int kind) { kind_ = kind; }
  int GetKind() const { return kind_; }
  // The handlers of the two language events, subscribed to every provider this holder makes.
  void SetLanguageHandlers(Handler changing, Handler changed);
  // The current provider, made or replaced when the kind asks for another one; a replacement
  // takes over the language of the one it replaces (its events run as for any change).
  IStringResourceProvider* Get();
  // Lets the provider go at the program's end (the kind stays); a later Get makes a new one.
  void Release();
  bool HasProvider() const { return provider_ != nullptr; }

 private:
  static void OnChanging(void* self);
  static void OnChanged(void* self);

  int kind_ = 1;
  std::unique_ptr<IStringResourceProvider> provider_;
  Handler changing_;
  Handler changed_;
};

// The process-wide holder that GetStringResourceProvider and Translate use.
ProviderHolder& GetProviderHolder();

}  // namespace Localization

// The current provider (never null while the kind is 0 or 1).
Localization::IStringResourceProvider* GetStringResourceProvider();
