/*
 * Keeps the results of a test's parts side by side in that test's section, each under its part
 * name, which must therefore be unique within the test.
 */
#include "Diagnostics/Models/CKP4LocalTestPartialModelBase.h"

#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {

void CKP4LocalTestPartialModelBase::Save(bool) {
  ResultsGuard guard(TestResultsLock());
  SaveResult(testName_, GetName(), StoredResult());
}

int CKP4LocalTestPartialModelBase::Load(bool) {
  ResultsGuard guard(TestResultsLock());
  SetResult(LoadResult(testName_, GetName()));
  return StoredResult();
}

}  // namespace Diagnostics
