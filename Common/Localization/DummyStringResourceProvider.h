#pragma once
// The provider that hands every text back as it was asked for.

#include "Localization/BaseStringResourceProvider.h"

namespace Localization {

class DummyStringResourceProvider : public BaseStringResourceProvider {
 public:
  int GetProviderType() const override { return 0; }

 protected:
  void LoadLanguage(const wchar_t*) override {}
  StdTextResourceItem* FindTextResource(const wchar_t* key, const wchar_t*) override {
    return new StdTextResourceItem(key, L"");
  }
};

}  // namespace Localization
