/*
 * Keeps the switches in one map behind one mutex, both created on first use.
 */
#include "GuiKit/Core/CGUIProperties.h"

#include <map>
#include <mutex>

namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<int, bool>& Properties() {
  static std::map<int, bool> properties;
  return properties;
}

}  // namespace

void CGUIProperties::SetGlobalBoolProperty(int id, bool value) {
  std::lock_guard<std::mutex> lock(Mutex());
  Properties()[id] = value;
}

bool CGUIProperties::GetGlobalBoolProperty(int id) {
  std::lock_guard<std::mutex> lock(Mutex());
  // find, unlike operator[], adds no entry for an id that is only read.
  auto it = Properties().find(id);
  return it != Properties().end() && it->second;
}
