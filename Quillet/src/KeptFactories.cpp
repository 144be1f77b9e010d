#include "KeptFactories.h"

#include <atomic>

namespace Quillet {
namespace {

// Written once at settings start-up, read by creators on whichever thread first needs a key.
std::atomic<Settings::Factory::ISettingObjectFactory*> keptObjects{nullptr};
std::atomic<Settings::Factory::ISettingViewFactory*> keptViews{nullptr};

}  // namespace

void KeepFactories(Settings::Factory::ISettingObjectFactory* objects,
                   Settings::Factory::ISettingViewFactory* views) {
  keptObjects.store(objects, std::memory_order_release);
  keptViews.store(views, std::memory_order_release);
}

Settings::Factory::ISettingObjectFactory* KeptObjectFactory() {
  return keptObjects.load(std::memory_order_acquire);
}

Settings::Factory::ISettingViewFactory* KeptViewFactory() {
  return keptViews.load(std::memory_order_acquire);
}

}  // namespace Quillet
