#include "Utils/Guard/SafeCall.h"

#include "Utils/Diagnostics/SehReport.h"

#include <exception>

namespace Util {

bool SafeCall(const boost::function<void()>& work) {
  if (work.empty()) return false;
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ReportThrownAsStructured();
    ReportException(error.what());
  } catch (...) {
    ReportThrownAsStructured();
    ReportException("Unknown exception");
  }
  return false;
}

}  // namespace Util
