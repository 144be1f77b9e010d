#include "SoftwareUpdate/Service/SafeExecute.h"

#include "Utils/Logging/Log.h"

#include <exception>
#include <string>

namespace SoftwareRepositoryClient {

bool SafeExecute(const std::function<void()>& operation) {
  try {
    if (operation) operation();
    return true;
  } catch (const std::exception& error) {
    Util::Log(std::string("Exception: ") + error.what());
  } catch (...) {
    Util::Log("Unknown exception");
  }
  return false;
}

}  // namespace SoftwareRepositoryClient
