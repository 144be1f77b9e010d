#include "Diagnostics/Models/CKP4LocalTestCombinedModelBase.h"

#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {

CKP4LocalTestCombinedModelBase::CKP4LocalTestCombinedModelBase(std::wstring name)
    : CKP4LocalTestModelBase(std::move(name)), current_(partials_.end()) {}

int CKP4LocalTestCombinedModelBase::Combine(const std::list<int>& results) {
  bool noneTested = true;
  bool allPassed = true;
  bool someUntested = false;
  for (const int result : results) {
    if (result == Passed) {
      noneTested = false;
    } else if (result == Failed) {
      noneTested = false;
      allPassed = false;
    } else if (result == NotTested || result == Incomplete) {
      allPassed = false;
      someUntested = true;
    }
  }
  if (noneTested) return NotTested;
  if (allPassed) return Passed;
  return someUntested ? Incomplete : Failed;
}

int CKP4LocalTestCombinedModelBase::GetResult() {
  ResultsGuard guard(TestResultsLock());
  std::list<int> results;
  for (const auto& partial : partials_) results.push_back(partial->GetResult());
  return Combine(results);
}

void CKP4LocalTestCombinedModelBase::SaveCombined() {
  for (const auto& partial : partials_) partial->Save(false);
  SaveResult(GetName(), L"Result", GetResult());
}

void CKP4LocalTestCombinedModelBase::LoadCombined() {
  for (const auto& partial : partials_) partial->Load(false);
  // Kept as read; the result shown is always computed from the parts.
  SetResult(LoadResult(GetName(), L"Result"));
}

void CKP4LocalTestCombinedModelBase::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  SaveCombined();
}

int CKP4LocalTestCombinedModelBase::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  LoadCombined();
  return StoredResult();
}

bool CKP4LocalTestCombinedModelBase::SetCurrentPartialResult(int partId, int result) {
  ResultsGuard guard(TestResultsLock());
  if (current_ == partials_.end() || (*current_)->GetId() != partId) return false;
  (*current_)->SetResult(result);
  return true;
}

CKP4LocalTestPartialModelBase* CKP4LocalTestCombinedModelBase::GetCurrentPartial() {
  return current_ == partials_.end() ? nullptr : current_->get();
}

CKP4LocalTestPartialModelBase* CKP4LocalTestCombinedModelBase::FindPartial(int id) {
  for (const auto& partial : partials_) {
    if (partial->GetId() == id) return partial.get();
  }
  return nullptr;
}

bool CKP4LocalTestCombinedModelBase::SelectPartial(const CKP4LocalTestPartialModelBase* partial) {
  for (current_ = partials_.begin(); current_ != partials_.end(); ++current_) {
    if (current_->get() == partial) return true;
  }
  return false;
}

void CKP4LocalTestCombinedModelBase::AddPartial(std::unique_ptr<CKP4LocalTestPartialModelBase> partial) {
  const bool atEnd = current_ == partials_.end();
  partials_.push_back(std::move(partial));
  if (atEnd) current_ = partials_.end();
}

}  // namespace Diagnostics
