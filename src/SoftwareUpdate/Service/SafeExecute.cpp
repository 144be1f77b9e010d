/*
 * Turns an exception from the given operation into a false result, after writing its text to the
 * dump.
 */
#include "SoftwareUpdate/Service/SafeExecute.h"

#include "Utils/Diagnostics/ThreadStatistics.h"

#include <exception>
#include <string>

namespace SoftwareRepositoryClient {

bool SafeExecute(const std::function<void()>& operation) {
  if (!operation) return false;
  try {
    operation();
    return true;
  } catch (const std::exception& error) {
    ThreadStatistics::Instance().Dump(std::string("Exception: ") + error.what());
  } catch (...) {
    // Reached by thrown values not derived from std::exception, which offer no what() text.
    ThreadStatistics::Instance().Dump("Exception: Unknown exception");
  }
  return false;
}

}  // namespace SoftwareRepositoryClient
