#pragma once
// The provider that reads the language file "<language>.lng" of the language folder.

#include <memory>

#include "Localization/BaseStringResourceProvider.h"

class PbLanguageRoot;

namespace Localization {

class ProtoBufStringResourceProvider : public BaseStringResourceProvider {
 public:
  ProtoBufStringResourceProvider();
  ~ProtoBufStringResourceProvider() override;
  int GetProviderType() const override { return 1; }

 protected:
  // Only a known language's file is opened; one that does not open keeps the texts read before;
  // a file that ends early keeps the groups read before the break.
  void LoadLanguage(const wchar_t* language) override;
  // The first group named like the context, in it the first entry of the key; no other group is
  // searched. A text that is not valid UTF-8 counts as no translation.
  StdTextResourceItem* FindTextResource(const wchar_t* key, const wchar_t* context) override;

 private:
  std::unique_ptr<PbLanguageRoot> root_;
};

}  // namespace Localization
