/*
 * Tracks whether the stream reader and the factory exist, the first as an atomic flag, the second
 * as an owned object behind a mutex.
 */
#include "GuiKit/Core/KitSingletons.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

std::atomic<bool> streamReader{false};
std::mutex factoryMutex;
std::unique_ptr<CGUIFactoryManager> factory;

}  // namespace

// A flag, not a count: one delete undoes any number of creates.
void CGUIStreamReader::CreateInstance() { streamReader = true; }

bool CGUIStreamReader::HasInstance() { return streamReader; }

void CGUIStreamReader::DeleteInstance() { streamReader = false; }

CGUIFactoryManager& CGUIFactoryManager::GetInstance() {
  std::lock_guard<std::mutex> lock(factoryMutex);
  if (!factory) factory = std::make_unique<CGUIFactoryManager>();
  // The lock covers creation only; the reference is dead once DeleteInstance runs.
  return *factory;
}

bool CGUIFactoryManager::HasInstance() {
  std::lock_guard<std::mutex> lock(factoryMutex);
  return factory != nullptr;
}

void CGUIFactoryManager::DeleteInstance() {
  std::lock_guard<std::mutex> lock(factoryMutex);
  factory.reset();
}

eC_String CGUILocalisedText::Get(int) { return {}; }
