/*
 * Holds one result code in memory and copies it to and from the results document as decimal text;
 * derived models reach the same document through LoadResult and SaveResult. Setting a result
 * changes memory only, so it reaches the document at the next Save.
 */
#include "Diagnostics/Models/CKP4LocalTestModelBase.h"

#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {

void CKP4LocalTestModelBase::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  SaveResult(name_, L"Result", result_);
}

int CKP4LocalTestModelBase::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  result_ = LoadResult(name_, L"Result");
  return result_;
}

int CKP4LocalTestModelBase::GetResult() {
  ResultsGuard guard(TestResultsLock());
  return result_;
}

const wchar_t* CKP4LocalTestModelBase::GetResultText() { return TextOf(GetResult()); }

const wchar_t* CKP4LocalTestModelBase::TextOf(int result) {
  if (result == Passed) return L"OK";
  if (result == Failed) return L"!";
  return L"?";
}

void CKP4LocalTestModelBase::SetResult(int result) {
  ResultsGuard guard(TestResultsLock());
  result_ = result;
}

int CKP4LocalTestModelBase::LoadResult(const std::wstring& section, const std::wstring& key) {
  // Without a stored value the default "-2" is parsed, so the test loads as not tested.
  return ParseResultText(TestResultsIni().GetValue(section, key, L"-2"));
}

void CKP4LocalTestModelBase::SaveResult(const std::wstring& section, const std::wstring& key, int value) {
  TestResultsIni().SetValue(section, key, std::to_wstring(value));
}

}  // namespace Diagnostics
