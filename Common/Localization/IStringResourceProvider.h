#pragma once
// The string resource provider: hands out the text to show and its hint for a source text in a
// context. Items and the provider cross into the map renderer library, so the slot order of both
// interfaces is part of that border.

#include "Utils/Events/TEvent.h"
#include "Utils/Library/DllObject.h"

namespace Localization {

class IStdTextResourceItem : public virtual Dll::IObject {
 public:
  virtual const wchar_t* GetText() const = 0;
  virtual const wchar_t* GetHint() const = 0;

 protected:
  ~IStdTextResourceItem() override = default;
};

// Raised before and after a change of language; handlers are plain functions called with their
// context.
using LanguageEvent = EventHandling::TMarshaledEvent<EventHandling::DummyMutex>;

class IStringResourceProvider {
 public:
  // 0 the dummy provider, 1 the language-file provider.
  virtual int GetProviderType() const = 0;
  // A new item, never null; the caller releases it through Dll::IObject.
  virtual IStdTextResourceItem* GetTextResource(const wchar_t* text, const wchar_t* context) = 0;
  // Empty until a language is set.
  virtual const wchar_t* GetLanguage() const = 0;
  virtual void SetLanguage(const wchar_t* language) = 0;
  virtual LanguageEvent& LanguageChanged() = 0;
  virtual LanguageEvent& LanguageChanging() = 0;
  virtual ~IStringResourceProvider() = default;
};

}  // namespace Localization
