#include "Core/Controllers/GsmModuleHold.h"

namespace Core {

std::mutex& GsmModuleLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace Core
