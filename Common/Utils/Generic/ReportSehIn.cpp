#include "Utils/Generic/ReportSehIn.h"

#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"

namespace Util {

void ReportSehIn(const std::wstring& place) {
  std::wstring description;
  SehReport::Instance().Describe(description, true);
  DumpThreadStatistics(L"SEH: " + description + L" (" + place + L")");
}

}  // namespace Util
