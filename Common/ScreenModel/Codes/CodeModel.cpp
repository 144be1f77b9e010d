/*
 * Keeps an in-memory map of codes by name in step with the database, and derives the displayed
 * list and the settings copies from it. A change goes to the database first and reaches the map
 * only when accepted; then the list is rebuilt. Updates and deletions also refresh the favourites,
 * which may hold a copy of the changed code.
 */
#include "ScreenModel/Codes/CodeModel.h"

#include <set>

#include <boost/make_shared.hpp>

#include "MapTableMapping/Code/CodeStorage.h"
#include "ScreenModel/Codes/CodeUuid.h"

namespace SCREEN_MODEL {

namespace {

_CodeNS_::Code MakeCode(const std::string& name, const std::string& symbol, std::int64_t number,
                        const std::string& description) {
  _CodeNS_::Code code;
  code.SetName(name);
  code.SetSymbol(symbol);
  code.SetNumber(number);
  code.SetDescription(description);
  return code;
}

// The UUID is not compared, so a difference there alone does not cause the settings to be
// rewritten.
bool SameKeptFields(const _CodeNS_::Code& a, const _CodeNS_::Code& b) {
  if (a.GetName() != b.GetName() || a.GetSymbol() != b.GetSymbol() || a.GetNumber() != b.GetNumber() ||
      a.GetCategory() != b.GetCategory() || a.GetDescription() != b.GetDescription())
    return false;
  for (std::size_t i = 0; i < CodeRecord::kAttributes; ++i)
    if (CodeFields::AttributeName(a, i) != CodeFields::AttributeName(b, i)) return false;
  return true;
}

}  // namespace

const std::vector<std::string>& FavouriteCodePrefixes() {
  static const std::vector<std::string> prefixes = {
      "Stng/Common/Survey/FavouriteCodes/F1_", "Stng/Common/Survey/FavouriteCodes/F2_",
      "Stng/Common/Survey/FavouriteCodes/F3_", "Stng/Common/Survey/FavouriteCodes/F4_",
      "Stng/Common/Survey/FavouriteCodes/F5_"};
  return prefixes;
}

// Both codes must be built before RefreshCodes runs, since it inserts the selected code when the
// database has none of that name.
CodeModel::CodeModel()
    : selectedCode(MakeCode("DEFAULT", "1", 1, "Default code")), blankCode(MakeCode("", "1", 0, "")) {
  RefreshCodes();
}

void CodeModel::RefreshCodes() {
  _CodeNS_::CodeStorage storage;
  // Keyed by name: of two rows with the same name, the later one read stays in the map.
  for (const auto& code : storage.SelectAll())
    if (code) codes[code->GetName()] = code;
  if (codes.find(selectedCode.GetName()) == codes.end()) AddCode(selectedCode);
  RebuildCodeList();
}

bool CodeModel::FindCode(const std::string& name, _CodeNS_::Code* code) const {
  auto found = codes.find(name);
  if (found == codes.end()) return false;
  if (code) *code = *found->second;
  return true;
}

// The flags combine: an existing name with a repeated attribute name gives 0x11. Any number of
// attribute names may be empty. A stored code checked under its own name also reports kNameExists.
int CodeModel::ValidateCode(const _CodeNS_::Code& code) const {
  int flags = codes.count(code.GetName()) ? kNameExists : 0;
  std::set<std::string> names;
  for (std::size_t i = 0; i < CodeRecord::kAttributes; ++i) {
    const std::string name = CodeFields::AttributeName(code, i);
    if (!name.empty() && !names.insert(name).second) flags |= kDuplicateAttributeName;
  }
  return flags;
}

bool CodeModel::AddCode(const _CodeNS_::Code& code) {
  auto added = boost::make_shared<_CodeNS_::Code>(code);
  // The copy gets a fresh identifier, whatever UUID the caller's code carried.
  added->SetUUID(NewCodeUuid());
  _CodeNS_::CodeStorage storage;
  // A code the file refused stays out of the library: listed, it would look stored, be gone at
  // the next start, and its later changes would go to an identifier no row has.
  if (!storage.Insert(added)) {
    SetErrorText("The code could not be stored");
    return false;
  }
  codes[added->GetName()] = added;
  RebuildCodeList();
  return true;
}

bool CodeModel::UpdateCode(_CodeNS_::Code code) {
  auto found = codes.find(code.GetName());
  if (found == codes.end()) return false;
  // The name finds the entry and the stored UUID identifies its row, so a code assembled from
  // screen fields needs no UUID of its own. A changed name is not a rename: it finds another entry
  // or none.
  code.SetUUID(found->second->GetUUID());
  auto written = boost::make_shared<_CodeNS_::Code>(code);
  _CodeNS_::CodeStorage storage;
  if (!storage.Update(written)) {
    SetErrorText("The code could not be stored");
    return false;
  }
  // Into the stored object, so every holder of it sees the new values.
  *found->second = code;
  RebuildCodeList();
  SyncFavouriteCodes();
  return true;
}

bool CodeModel::DeleteCode(const std::string& name) {
  auto found = codes.find(name);
  if (found == codes.end()) return false;
  _CodeNS_::CodeStorage storage;
  if (!storage.Delete(found->second)) {
    SetErrorText("The code could not be deleted");
    return false;
  }
  // Erased only after the database agreed, and before the sync, so that favourites naming this
  // code no longer find it and take the selected code.
  codes.erase(found);
  currentCodeName = selectedCode.GetName();
  RebuildCodeList();
  SyncFavouriteCodes();
  return true;
}

void CodeModel::SetCategoryFilter(bool all, const std::string& category) {
  allCategories = all;
  categoryFilter = category;
  RebuildCodeList();
}

// The set removes duplicates and sorts; codes without a category contribute one empty entry.
std::deque<std::string> CodeModel::GetCategories() const {
  std::set<std::string> categories;
  for (const auto& entry : codes) categories.insert(entry.second->GetCategory());
  return std::deque<std::string>(categories.begin(), categories.end());
}

// The selected code leads the list even when the filter excludes it; the others follow in the
// map's name order. With DEFAULT selected and a filter matching only B and A, the list is DEFAULT,
// A, B.
void CodeModel::RebuildCodeList() {
  codeList.clear();
  const std::string& selected = selectedCode.GetName();
  if (codes.count(selected)) codeList.push_back(selected);
  for (const auto& entry : codes) {
    if (entry.first == selected) continue;
    if (!allCategories && entry.second->GetCategory() != categoryFilter) continue;
    codeList.push_back(entry.first);
  }
}

void CodeModel::SyncCodeRecord(const CodeRecord& ids) {
  _CodeNS_::Code kept;
  CodeRecord::LoadCode(ids, kept);
  _CodeNS_::Code library;
  if (FindCode(kept.GetName(), &library)) {
    // The library wins over the settings copy, and an equal copy is not written again.
    if (!SameKeptFields(kept, library)) CodeRecord::StoreCode(library, ids);
    return;
  }
  // A group that names a code the library lacks (deleted there, or none at all) takes the selected
  // code: a favourite always stands for a code of the library.
  if (FindCode(selectedCode.GetName(), &library)) CodeRecord::StoreCode(library, ids);
}

void CodeModel::SyncFavouriteCodes() {
  for (const auto& prefix : FavouriteCodePrefixes()) {
    CodeRecord ids;
    ids = CodeRecord::ReadFromSettings(prefix);
    SyncCodeRecord(ids);
  }
  // The survey's own group joins in only while the flag is set, so `surveyCodeKeys` has to be
  // filled before that.
  if (syncSurveyCode) SyncCodeRecord(surveyCodeKeys);
}

}  // namespace SCREEN_MODEL
