#pragma once
// The feature-code library of "Code.db3" behind the code screens and the code rows of the survey
// parameter screens: codes by name, the list the code list shows (selected code first, filtered
// by category), and the settings that hold copies of codes (five favourites and the survey's
// current code) kept in step with the library. One instance per program; no lock, callers do not
// overlap their calls.

#include <deque>
#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CodeModel : public BaseScreenModel {
 public:
  // ValidateCode flags.
  static constexpr int kNameExists = 0x1;
  static constexpr int kDuplicateAttributeName = 0x10;

  CodeModel();
  ~CodeModel() override = default;

  void RefreshCodes();

  const std::deque<std::string>& GetCodeList() const { return codeList; }
  std::string GetSelectedCode() const { return selectedCode.GetName(); }
  std::string GetCurrentCodeName() const { return currentCodeName; }
  std::string GetCategoryFilter() const { return categoryFilter; }
  bool IsAllCategories() const { return allCategories; }
  _CodeNS_::Code GetBlankCode() const { return blankCode; }

  // False, `code` untouched, when no code has the name; else the stored code (UUID included).
  bool FindCode(const std::string& name, _CodeNS_::Code* code) const;
  int ValidateCode(const _CodeNS_::Code& code) const;
  // Each write reports the database's answer; on a refusal the library keeps what it held.
  bool AddCode(const _CodeNS_::Code& code);
  bool UpdateCode(_CodeNS_::Code code);
  bool DeleteCode(const std::string& name);

  void SetCategoryFilter(bool all, const std::string& category);
  std::deque<std::string> GetCategories() const;

  void SyncFavouriteCodes();
  void SyncCodeRecord(const CodeRecord& ids);

  std::string currentCodeName;
  std::string pointName;
  std::string comment;
  CodeRecord surveyCodeKeys;
  bool syncSurveyCode = false;

 private:
  void RebuildCodeList();

  std::map<std::string, boost::shared_ptr<_CodeNS_::Code>> codes;
  std::deque<std::string> codeList;
  _CodeNS_::Code selectedCode;
  _CodeNS_::Code blankCode;
  bool allCategories = true;
  std::string categoryFilter;
};

// The prefixes of the five favourite-code setting groups, F1_ to F5_.
const std::vector<std::string>& FavouriteCodePrefixes();

}  // namespace SCREEN_MODEL
