/*
 * Translate and its variants ask the process-wide ProviderHolder for the current provider, fetch
 * an item, copy its strings and release it. The holder creates its provider lazily: SetKind only
 * records a number, and the next Get compares it with the held provider's type and swaps if they
 * differ. The holder subscribes itself to each provider it makes and passes the language events on
 * to its two handlers.
 */
#include "Localization/Translate.h"

#include <memory>

#include "Localization/DummyStringResourceProvider.h"
#include "Localization/ProtoBufStringResourceProvider.h"

namespace Localization {

namespace {

std::shared_ptr<IStdTextResourceItem> Lookup(const std::wstring& text, const std::wstring& context) {
  // The deleter gives the item back through Dll::ReleaseObject instead of delete, since its
  // destructor is protected.
  return std::shared_ptr<IStdTextResourceItem>(
      GetStringResourceProvider()->GetTextResource(text.c_str(), context.c_str()),
      [](IStdTextResourceItem* item) { Dll::ReleaseObject(item); });
}

}  // namespace

TranslatedText Translate(const eC_String& text, const eC_String& context) {
  TranslatedText result;
  result.Context = context;
  if (text.IsEmpty()) return result;
  const auto item = Lookup(text.ToWide(), context.ToWide());
  result.Text = eC_String(item->GetText());
  result.Hint = eC_String(item->GetHint());
  result.SourceText = text;
  return result;
}

std::wstring TranslateToWString(const std::wstring& text, const std::wstring& context) {
  // The temporary item lives until the end of this statement, so the returned string is copied
  // before the pointer dies.
  return Lookup(text, context)->GetText();
}

Dll::ITString<wchar_t>* TranslateForSettings(const wchar_t* text, const wchar_t* context) {
  return new Dll::TString<wchar_t>(
      TranslateToWString(text != nullptr ? text : L"", context != nullptr ? context : L"").c_str());
}

bool IsSingleLineText(const eC_String& text) { return text.ToWide() != L"\u901A\u8A0A"; }

std::wstring& CopyGuilianiStringToWString(const eC_String& source, std::wstring& target) {
  target = source.ToWide();
  return target;
}

ProviderHolder::~ProviderHolder() {
  if (provider_) {
    provider_->LanguageChanging().Unsubscribe(EventHandling::KeyOf(this));
    provider_->LanguageChanged().Unsubscribe(EventHandling::KeyOf(this));
  }
}

void ProviderHolder::SetLanguageHandlers(Handler changing, Handler changed) {
  // The handlers are read at the time of an event, so they may be set before or after the provider
  // is made.
  changing_ = std::move(changing);
  changed_ = std::move(changed);
}

void ProviderHolder::OnChanging(void* self) {
  const auto* holder = static_cast<const ProviderHolder*>(self);
  // Calling an empty std::function would throw, so an unset handler is skipped.
  if (holder->changing_) holder->changing_();
}

void ProviderHolder::OnChanged(void* self) {
  const auto* holder = static_cast<const ProviderHolder*>(self);
  if (holder->changed_) holder->changed_();
}

IStringResourceProvider* ProviderHolder::Get() {
  if (provider_ && provider_->GetProviderType() == kind_) return provider_.get();
  if (kind_ != 0 && kind_ != 1) return provider_.get();
  // The name is copied before the old provider is destroyed. For example, going from kind 0 to 1
  // under "de-DE" makes a language-file provider and then sets "de-DE" on it, which reads that
  // file.
  const std::wstring language = provider_ ? provider_->GetLanguage() : L"";
  if (provider_) {
    provider_->LanguageChanging().Unsubscribe(EventHandling::KeyOf(this));
    provider_->LanguageChanged().Unsubscribe(EventHandling::KeyOf(this));
  }
  if (kind_ == 0) {
    provider_ = std::make_unique<DummyStringResourceProvider>();
  } else {
    provider_ = std::make_unique<ProtoBufStringResourceProvider>();
  }
  provider_->LanguageChanging().Subscribe(&ProviderHolder::OnChanging, EventHandling::KeyOf(this));
  provider_->LanguageChanged().Subscribe(&ProviderHolder::OnChanged, EventHandling::KeyOf(this));
  // This comes after the subscriptions, so the handlers hear the replacement's language change.
  if (!language.empty()) provider_->SetLanguage(language.c_str());
  return provider_.get();
}

void ProviderHolder::Release() {
  if (!provider_) return;
  provider_->LanguageChanging().Unsubscribe(EventHandling::KeyOf(this));
  provider_->LanguageChanged().Unsubscribe(EventHandling::KeyOf(this));
  // The language goes with the provider: the next Get finds none to carry over.
  provider_.reset();
}

ProviderHolder& GetProviderHolder() {
  // It stands in for the module registry, whose kind is the dummy provider's until the settings
  // name one.
  static ProviderHolder holder;
  // The static initialiser runs once, so later calls do not undo a kind set in between.
  static const bool started = [] {
    holder.SetKind(0);
    return true;
  }();
  static_cast<void>(started);
  return holder;
}

}  // namespace Localization

Localization::IStringResourceProvider* GetStringResourceProvider() { return Localization::GetProviderHolder().Get(); }
