/*
 * Keeps one parsed language file in root_, which LoadLanguage fills and FindTextResource searches
 * in UTF-8, group by group. When no usable entry turns up, the new item holds the key itself and
 * an empty hint, so a lookup yields an item either way.
 */
#include "Localization/ProtoBufStringResourceProvider.h"

#include <fstream>

#include "Localization/CheckedUtf8.h"
#include "Localization/LanguageFolder.h"
#include "LanguageFile.pb.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace Localization {

// root_ exists from the start, so a lookup before any load simply finds no groups.
ProtoBufStringResourceProvider::ProtoBufStringResourceProvider() : root_(std::make_unique<PbLanguageRoot>()) {}

// Defined here because unique_ptr needs the complete PbLanguageRoot to delete it, and the header
// only declares that class.
ProtoBufStringResourceProvider::~ProtoBufStringResourceProvider() = default;

void ProtoBufStringResourceProvider::LoadLanguage(const wchar_t* language) {
  GOOGLE_PROTOBUF_VERIFY_VERSION;
  const std::wstring name = language != nullptr ? language : L"";
  if (!IsKnownLanguage(name)) {
    Util::Log(L"Localization: '" + name + L"' is not a language of the program; no language file is read");
    return;
  }
  const std::string path = Util::WideToUtf8(Util::CombinePath(GetLanguageFolder(), name + L".lng"));
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  root_->Clear();
  // A file that stops early keeps the groups read before the break; the group being read when
  // it stopped may hold a cut text, so it goes.
  if (!root_->ParsePartialFromIstream(&in) && root_->resourcegroups_size() > 0)
    root_->mutable_resourcegroups()->RemoveLast();
}

StdTextResourceItem* ProtoBufStringResourceProvider::FindTextResource(const wchar_t* key, const wchar_t* context) {
  const std::wstring wideKey = key != nullptr ? key : L"";
  std::string utf8Key, utf8Context;
  if (!WideToUtf8Checked(wideKey, utf8Key) || !WideToUtf8Checked(context != nullptr ? context : L"", utf8Context))
    return new StdTextResourceItem(wideKey, L"");
  for (const PbResourceGroup& group : root_->resourcegroups()) {
    if (group.name() != utf8Context) continue;
    for (const PbResourceString& entry : group.resourcestrings()) {
      if (entry.referencetext() != utf8Key) continue;
      std::wstring text, hint;
      // Text and hint stand or fall together: a hint with bad bytes discards a valid translation
      // too.
      if (!Utf8ToWideChecked(entry.translatedtext(), text) || !Utf8ToWideChecked(entry.translatedhint(), hint))
        return new StdTextResourceItem(wideKey, L"");
      // An empty translated text is passed on as found, with its hint; it is not replaced by the
      // key here.
      return new StdTextResourceItem(std::move(text), std::move(hint));
    }
    break;
  }
  return new StdTextResourceItem(wideKey, L"");
}

}  // namespace Localization
