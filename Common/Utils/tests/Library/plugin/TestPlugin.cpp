// A tiny shared library for the run-time loading tests: one border object and one failing call.

#include "Utils/Library/DllObject.h"
#include "Utils/Library/DllResult.h"

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

class Counter : public Dll::Object {
 public:
  explicit Counter(int* releases) : releases_(releases) {}

 protected:
  ~Counter() override { ++*releases_; }

 private:
  int* releases_;
};

}  // namespace

PLUGIN_EXPORT Dll::IObject* TestPlugin_CreateObject(int* releases) { return new Counter(releases); }

PLUGIN_EXPORT int TestPlugin_Add(int a, int b) { return a + b; }

PLUGIN_EXPORT Dll::StaticResult TestPlugin_Fail(const char* text, Dll::IAutoReleasePool* pool) {
  try {
    throw std::runtime_error(text);
  } catch (const std::exception& error) {
    return Dll::StaticResult(error, *pool);
  }
}
